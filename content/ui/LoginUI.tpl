{
 "name": "LoginUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 0
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Bottom"
  }
 ],
 "children": [
  {
   "name": "BgSprite",
   "components": [
    {
     "type": "UISprite",
     "width": 1280,
     "height": 720
    }
   ]
  },
  {
   "name": "ServerContainer",
   "position": [
    0,
    -160,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "ServerNumberLabel",
     "position": [
      -120,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 40
      }
     ]
    },
    {
     "name": "ServerNameLabel",
     "position": [
      40,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 240,
       "height": 40
      }
     ]
    },
    {
     "name": "StateWidget",
     "position": [
      -200,
      0,
      0
     ],
     "components": [],
     "children": [
      {
       "name": "StateSprite0",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 24,
         "height": 24
        }
       ]
      },
      {
       "name": "StateSprite1",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 24,
         "height": 24
        }
       ]
      },
      {
       "name": "StateSprite2",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 24,
         "height": 24
        }
       ]
      },
      {
       "name": "StateSprite3",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 24,
         "height": 24
        }
       ]
      }
     ]
    },
    {
     "name": "SwitchButton",
     "position": [
      220,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 50
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 40
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "StartButton",
   "position": [
    0,
    -260,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 260,
     "height": 80
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "children": [
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 200,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "BtnContainer",
   "position": [
    580,
    300,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "LogoutButton",
     "components": [
      {
       "type": "UISprite",
       "width": 110,
       "height": 110
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "RepairButton",
     "components": [
      {
       "type": "UISprite",
       "width": 110,
       "height": 110
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "AgreementButton",
     "components": [
      {
       "type": "UISprite",
       "width": 110,
       "height": 110
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "NoticeButton",
     "components": [
      {
       "type": "UISprite",
       "width": 110,
       "height": 110
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 40
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "AccountDeletionButton",
   "active": false,
   "position": [
    -560,
    300,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 110,
     "height": 110
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "children": [
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 200,
       "height": 40
      }
     ]
    }
   ]
  }
 ]
}
