{
 "name": "VorlaLoginUI",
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
   "name": "BgSprite",
   "components": [
    {
     "type": "UISprite",
     "width": 720,
     "height": 480
    }
   ]
  },
  {
   "name": "LoginContainer",
   "active": true,
   "components": [],
   "children": [
    {
     "name": "AccountInput",
     "position": [
      0,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 400,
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
         "width": 380,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "PasswordInput",
     "position": [
      0,
      -20,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 400,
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
         "width": 380,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "LoginButton",
     "position": [
      -110,
      -120,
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
    },
    {
     "name": "RegisterButton",
     "active": false,
     "position": [
      110,
      -120,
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
  },
  {
   "name": "RegisterContainer",
   "active": false,
   "components": [],
   "children": [
    {
     "name": "AccountInput",
     "position": [
      0,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 400,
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
         "width": 380,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "PasswordInput",
     "position": [
      0,
      -20,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 400,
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
         "width": 380,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "SubmitButton",
     "position": [
      -110,
      -120,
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
    },
    {
     "name": "BackButton",
     "position": [
      110,
      -120,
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
  },
  {
   "name": "SDKSwitchLoginButton",
   "active": false,
   "position": [
    0,
    -200,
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
  },
  {
   "name": "WarningLabel",
   "position": [
    0,
    180,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 600,
     "height": 40
    }
   ]
  }
 ]
}
