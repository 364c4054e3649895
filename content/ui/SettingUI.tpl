{
 "name": "SettingUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 0
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center",
   "isBlurMainCamera": true
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 1080,
       "depth": -1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    },
    {
     "name": "BgSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 1000,
       "height": 640
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      470,
      290,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60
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
   "name": "TabContainer",
   "children": [
    {
     "name": "TabButton1",
     "position": [
      -420,
      200,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 180,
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
       "name": "SelectedLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 160,
         "height": 40
        }
       ]
      },
      {
       "name": "SelectedSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 60
        }
       ]
      },
      {
       "name": "NoSelectedLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 160,
         "height": 40
        }
       ]
      },
      {
       "name": "NoSelectedSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 60
        }
       ]
      }
     ]
    },
    {
     "name": "TabButton2",
     "position": [
      -420,
      120,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 180,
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
       "name": "SelectedLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 160,
         "height": 40
        }
       ]
      },
      {
       "name": "SelectedSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 60
        }
       ]
      },
      {
       "name": "NoSelectedLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 160,
         "height": 40
        }
       ]
      },
      {
       "name": "NoSelectedSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 60
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "InfoContainer",
   "children": [
    {
     "name": "SettingContainer",
     "children": [
      {
       "name": "SfxWidget",
       "position": [
        100,
        220,
        0
       ],
       "children": [
        {
         "name": "SfxSlider",
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 20
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UISlider",
           "foreground": "Foreground",
           "numberOfSteps": 0,
           "value": 0.5
          }
         ],
         "children": [
          {
           "name": "Foreground",
           "components": [
            {
             "type": "UISprite",
             "width": 300,
             "height": 20,
             "spriteType": "Filled"
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "BgWidget",
       "position": [
        100,
        150,
        0
       ],
       "children": [
        {
         "name": "BgSlider",
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 20
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UISlider",
           "foreground": "Foreground",
           "numberOfSteps": 0,
           "value": 0.5
          }
         ],
         "children": [
          {
           "name": "Foreground",
           "components": [
            {
             "type": "UISprite",
             "width": 300,
             "height": 20,
             "spriteType": "Filled"
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "PlayerCntWidget",
       "position": [
        100,
        80,
        0
       ],
       "children": [
        {
         "name": "PlayerCntSlider",
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 20
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UISlider",
           "foreground": "Foreground",
           "numberOfSteps": 31,
           "value": 0.5
          }
         ],
         "children": [
          {
           "name": "Foreground",
           "components": [
            {
             "type": "UISprite",
             "width": 300,
             "height": 20,
             "spriteType": "Filled"
            }
           ]
          }
         ]
        },
        {
         "name": "PlayerCntLabel",
         "position": [
          200,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 60,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "ProxyPlayerFollowPetCntWidget",
       "position": [
        100,
        10,
        0
       ],
       "children": [
        {
         "name": "FollowPetCntSlider",
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 20
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UISlider",
           "foreground": "Foreground",
           "numberOfSteps": 11,
           "value": 0.5
          }
         ],
         "children": [
          {
           "name": "Foreground",
           "components": [
            {
             "type": "UISprite",
             "width": 300,
             "height": 20,
             "spriteType": "Filled"
            }
           ]
          }
         ]
        },
        {
         "name": "FollowPetCntLabel",
         "position": [
          200,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 60,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "QualityWidget",
       "position": [
        100,
        -60,
        0
       ],
       "children": [
        {
         "name": "Container",
         "components": [
          {
           "type": "UIToggleGroup"
          }
         ],
         "children": [
          {
           "name": "Toggle1",
           "position": [
            -140,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 48
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIToggle",
             "group": 40,
             "activeSprite": "Checkmark"
            },
            {
             "type": "UIToggleValue",
             "index": 1
            }
           ],
           "children": [
            {
             "name": "Checkmark",
             "components": [
              {
               "type": "UISprite",
               "width": 120,
               "height": 48
              }
             ]
            },
            {
             "name": "Label",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 100,
               "height": 40
              }
             ]
            }
           ]
          },
          {
           "name": "Toggle2",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 48
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIToggle",
             "group": 40,
             "activeSprite": "Checkmark"
            },
            {
             "type": "UIToggleValue",
             "index": 2
            }
           ],
           "children": [
            {
             "name": "Checkmark",
             "components": [
              {
               "type": "UISprite",
               "width": 120,
               "height": 48
              }
             ]
            },
            {
             "name": "Label",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 100,
               "height": 40
              }
             ]
            }
           ]
          },
          {
           "name": "Toggle3",
           "position": [
            140,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 48
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIToggle",
             "group": 40,
             "activeSprite": "Checkmark"
            },
            {
             "type": "UIToggleValue",
             "index": 3
            }
           ],
           "children": [
            {
             "name": "Checkmark",
             "components": [
              {
               "type": "UISprite",
               "width": 120,
               "height": 48
              }
             ]
            },
            {
             "name": "Label",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 100,
               "height": 40
              }
             ]
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "OtherWidget",
       "position": [
        100,
        -140,
        0
       ],
       "children": [
        {
         "name": "Container",
         "children": [
          {
           "name": "RideBikeMusic",
           "position": [
            -100,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40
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
             "name": "CheckMark",
             "components": [
              {
               "type": "UISprite",
               "width": 32,
               "height": 32
              }
             ]
            }
           ]
          },
          {
           "name": "ProxyPlayerFollowPet",
           "position": [
            100,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40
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
             "name": "CheckMark",
             "components": [
              {
               "type": "UISprite",
               "width": 32,
               "height": 32
              }
             ]
            }
           ]
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "OtherContainer",
     "children": [
      {
       "name": "RedeemCodeContainer",
       "position": [
        100,
        60,
        0
       ],
       "children": [
        {
         "name": "RedeemCodeButton",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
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
             "width": 180,
             "height": 40
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "ReportBugContainer",
       "position": [
        100,
        -60,
        0
       ],
       "children": [
        {
         "name": "ReportBugButton",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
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
             "width": 180,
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
   ]
  }
 ]
}
