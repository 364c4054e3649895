{
 "name": "ShareUI",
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
   "name": "BlurButton",
   "components": [
    {
     "type": "UISprite",
     "width": 1920,
     "height": 1080
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "children": []
  },
  {
   "name": "Form1Widget",
   "active": false,
   "components": [
    {
     "type": "UIWidget",
     "width": 1600,
     "height": 900
    }
   ],
   "children": [
    {
     "name": "QRCodeTexture",
     "position": [
      650,
      -300,
      0
     ],
     "components": [
      {
       "type": "UITexture",
       "width": 160,
       "height": 160
      }
     ],
     "children": []
    },
    {
     "name": "BadgeContainer",
     "components": [],
     "children": [
      {
       "name": "BadgeWidget1",
       "position": [
        -315.0,
        -300,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 80,
         "height": 80
        }
       ],
       "children": [
        {
         "name": "BackBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        },
        {
         "name": "FrontBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "BadgeWidget2",
       "position": [
        -225.0,
        -300,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 80,
         "height": 80
        }
       ],
       "children": [
        {
         "name": "BackBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        },
        {
         "name": "FrontBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "BadgeWidget3",
       "position": [
        -135.0,
        -300,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 80,
         "height": 80
        }
       ],
       "children": [
        {
         "name": "BackBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        },
        {
         "name": "FrontBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "BadgeWidget4",
       "position": [
        -45.0,
        -300,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 80,
         "height": 80
        }
       ],
       "children": [
        {
         "name": "BackBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        },
        {
         "name": "FrontBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "BadgeWidget5",
       "position": [
        45.0,
        -300,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 80,
         "height": 80
        }
       ],
       "children": [
        {
         "name": "BackBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        },
        {
         "name": "FrontBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "BadgeWidget6",
       "position": [
        135.0,
        -300,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 80,
         "height": 80
        }
       ],
       "children": [
        {
         "name": "BackBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        },
        {
         "name": "FrontBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "BadgeWidget7",
       "position": [
        225.0,
        -300,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 80,
         "height": 80
        }
       ],
       "children": [
        {
         "name": "BackBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        },
        {
         "name": "FrontBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "BadgeWidget8",
       "position": [
        315.0,
        -300,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 80,
         "height": 80
        }
       ],
       "children": [
        {
         "name": "BackBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        },
        {
         "name": "FrontBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        }
       ]
      }
     ]
    },
    {
     "name": "InfoContainer",
     "components": [],
     "children": [
      {
       "name": "ServerAndNameLabel",
       "position": [
        -400,
        300,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 600,
         "height": 40
        }
       ],
       "children": []
      },
      {
       "name": "PlayerIdLabel",
       "position": [
        -400,
        250,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 600,
         "height": 40
        }
       ],
       "children": []
      },
      {
       "name": "PetDexLabel",
       "position": [
        -400,
        200,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 600,
         "height": 40
        }
       ],
       "children": []
      }
     ]
    }
   ]
  },
  {
   "name": "Form2Widget",
   "active": false,
   "components": [
    {
     "type": "UIWidget",
     "width": 1600,
     "height": 900
    }
   ],
   "children": [
    {
     "name": "QRCodeTexture",
     "position": [
      650,
      -300,
      0
     ],
     "components": [
      {
       "type": "UITexture",
       "width": 160,
       "height": 160
      }
     ],
     "children": []
    },
    {
     "name": "BadgeContainer",
     "components": [],
     "children": [
      {
       "name": "BadgeWidget1",
       "position": [
        -315.0,
        -300,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 80,
         "height": 80
        }
       ],
       "children": [
        {
         "name": "BackBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        },
        {
         "name": "FrontBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "BadgeWidget2",
       "position": [
        -225.0,
        -300,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 80,
         "height": 80
        }
       ],
       "children": [
        {
         "name": "BackBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        },
        {
         "name": "FrontBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "BadgeWidget3",
       "position": [
        -135.0,
        -300,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 80,
         "height": 80
        }
       ],
       "children": [
        {
         "name": "BackBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        },
        {
         "name": "FrontBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "BadgeWidget4",
       "position": [
        -45.0,
        -300,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 80,
         "height": 80
        }
       ],
       "children": [
        {
         "name": "BackBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        },
        {
         "name": "FrontBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "BadgeWidget5",
       "position": [
        45.0,
        -300,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 80,
         "height": 80
        }
       ],
       "children": [
        {
         "name": "BackBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        },
        {
         "name": "FrontBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "BadgeWidget6",
       "position": [
        135.0,
        -300,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 80,
         "height": 80
        }
       ],
       "children": [
        {
         "name": "BackBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        },
        {
         "name": "FrontBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "BadgeWidget7",
       "position": [
        225.0,
        -300,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 80,
         "height": 80
        }
       ],
       "children": [
        {
         "name": "BackBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        },
        {
         "name": "FrontBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "BadgeWidget8",
       "position": [
        315.0,
        -300,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 80,
         "height": 80
        }
       ],
       "children": [
        {
         "name": "BackBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        },
        {
         "name": "FrontBadgeSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80
          }
         ],
         "children": []
        }
       ]
      }
     ]
    },
    {
     "name": "InfoContainer",
     "components": [],
     "children": [
      {
       "name": "ServerAndNameLabel",
       "position": [
        -400,
        300,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 600,
         "height": 40
        }
       ],
       "children": []
      },
      {
       "name": "PlayerIdLabel",
       "position": [
        -400,
        250,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 600,
         "height": 40
        }
       ],
       "children": []
      },
      {
       "name": "PetDexLabel",
       "position": [
        -400,
        200,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 600,
         "height": 40
        }
       ],
       "children": []
      }
     ]
    }
   ]
  },
  {
   "name": "ShareButton",
   "position": [
    700,
    -420,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 200,
     "height": 70
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "children": []
  }
 ]
}
