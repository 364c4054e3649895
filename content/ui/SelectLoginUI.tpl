{
 "name": "SelectLoginUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 0
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "components": [],
   "children": [
    {
     "name": "BgSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 720,
       "height": 520
      }
     ]
    }
   ]
  },
  {
   "name": "GoogleLoginButton",
   "position": [
    0,
    150,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 400,
     "height": 70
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
   "name": "FbLoginButton",
   "position": [
    0,
    60,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 400,
     "height": 70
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
   "name": "AppleLoginButton",
   "position": [
    0,
    -30,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 400,
     "height": 70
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
   "name": "GuestLoginButton",
   "position": [
    0,
    -120,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 400,
     "height": 70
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
   "name": "MigrationCodeButton",
   "position": [
    0,
    -210,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 400,
     "height": 70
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
   "name": "MigrationCodeInputContainer",
   "active": false,
   "components": [],
   "children": [
    {
     "name": "BackgroundSprite",
     "components": [],
     "children": [
      {
       "name": "BlackBgSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 1280,
         "height": 720
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ]
      }
     ]
    },
    {
     "name": "CodeInput",
     "position": [
      0,
      40,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 480,
       "height": 50
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIInput",
       "label": "Label"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 460,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "OkButton",
     "position": [
      0,
      -80,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 60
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
 ]
}
